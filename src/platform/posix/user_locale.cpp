#include "platform/user_locale.h"

#include "base/non_copyable.h"

#include <iconv.h>
#include <langinfo.h>
#include <wctype.h>

#include <bit>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <new>
#include <span>
#include <string_view>

namespace Orvane {
namespace {

const char* LocaleName(const char* categoryVariable) {
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return "C";
}

/// Empty when the bytes cannot be converted.
std::u16string Decode(std::string bytes, const char* codeset) {
    constexpr std::size_t MostUnitsPerByte = 4;
    std::u16string text(bytes.size() * MostUnitsPerByte, u'\0');

    const auto converter = iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        if (errno == ENOMEM) throw std::bad_alloc();
        return {};
    }
    auto* in = bytes.data();
    auto inLeft = bytes.size();
    auto* out = reinterpret_cast<char*>(text.data());
    auto outLeft = text.size() * sizeof(char16_t);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // Some codesets hold a letter back until they know that no accent follows.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    iconv_close(converter);

    text.resize(inLeft == 0 ? text.size() - outLeft / sizeof(char16_t) : 0);
    return text;
}

/// One category of the locale that the environment names for it.
class LocaleCategory : NonCopyable {
public:
    // Its texts are in the codeset of that same locale, whatever the environment says about LC_CTYPE.
    LocaleCategory(int mask, const char* variable)
        : locale_(newlocale(mask | LC_CTYPE_MASK, LocaleName(variable), nullptr)) {
        if (!locale_ && errno == ENOMEM) throw std::bad_alloc();
    }

    ~LocaleCategory() {
        if (locale_) freelocale(locale_);
    }

    /// Empty when the locale is not installed.
    std::u16string Read(nl_item item) const {
        return locale_ ? Decode(nl_langinfo_l(item, locale_), nl_langinfo_l(CODESET, locale_)) : std::u16string();
    }

    /// As the locale classes its characters.
    bool IsPunctuationOrSpace(char16_t character) const {
        return locale_ && (iswpunct_l(character, locale_) || iswspace_l(character, locale_));
    }

    void ReadNames(nl_item item, std::span<std::u16string> names) const {
        for (auto& name : names) {
            // Some locales pad their names with blanks, to line them up in listings.
            const auto text = Read(item++);
            if (const auto start = text.find_first_not_of(u' '); start != text.npos)
                name = text.substr(start, text.find_last_not_of(u' ') + 1 - start);
        }
    }

private:
    locale_t locale_;
};

/// The first character that a strftime pattern shows between the parts of a date.
char16_t FindDateSeparator(std::u16string_view pattern) {
    while (pattern.starts_with(u'%')) {
        const auto conversion = pattern.find_first_not_of(u"_-0^#123456789EO", 1);
        if (conversion == pattern.npos || pattern[conversion] == u'D') return u'/';
        if (pattern[conversion] == u'F') return u'-';
        pattern.remove_prefix(conversion + 1);
    }
    return pattern.empty() ? u'/' : pattern.front();
}

} // namespace

UserLocale ReadUserLocale() {
    UserLocale locale;

    const LocaleCategory time(LC_TIME_MASK, "LC_TIME");
    time.ReadNames(ABDAY_1, locale.abbreviatedWeekdays);
    time.ReadNames(DAY_1, locale.weekdays);
    time.ReadNames(ABMON_1, locale.abbreviatedMonths);
    time.ReadNames(MON_1, locale.months);
    // Some locales write words between the fields, such as the Japanese for year and month; a Windows user of those
    // sees '/'.
    if (const auto separator = FindDateSeparator(time.Read(D_FMT)); time.IsPunctuationOrSpace(separator))
        locale.dateSeparator = separator;

    const LocaleCategory numeric(LC_NUMERIC_MASK, "LC_NUMERIC");
    if (const auto point = numeric.Read(RADIXCHAR); !point.empty()) locale.decimalPoint = point.front();
    return locale;
}

} // namespace Orvane
