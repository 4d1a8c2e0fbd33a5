#include "package/part_names.h"

#include <algorithm>

// Both passes copy unit by unit and look back, so that a name of many segments takes linear time.

namespace Orvane {
namespace {

std::u16string RemoveDotSegments(std::u16string_view name) {
    std::u16string result;
    for (const char16_t unit : name) {
        result.push_back(unit);
        if (result.ends_with(u"/./")) result.erase(result.end() - 2, result.end());
    }
    if (result.ends_with(u"/.")) result.pop_back();
    return result;
}

/// Takes a final `parent` ("/.." or "/../") away together with the segment before it, unless that is ".." too.
/// False when no slash comes before that segment.
bool ResolveFinalParent(std::u16string& name, std::u16string_view parent) {
    if (name.size() <= parent.size() || !name.ends_with(parent)) return true;
    const auto slash = name.rfind(u'/', name.size() - parent.size() - 1);
    if (slash == name.npos) return false;
    if (!std::u16string_view(name).substr(slash).starts_with(u"/../")) name.resize(slash + 1);
    return true;
}

std::u16string RemoveParentSegments(std::u16string_view name) {
    std::u16string result;
    bool resolving = true;
    for (const char16_t unit : name) {
        result.push_back(unit);
        resolving = resolving && ResolveFinalParent(result, u"/../");
    }
    ResolveFinalParent(result, u"/..");
    return result;
}

} // namespace

std::u16string NormalizePartName(std::u16string_view name) {
    return RemoveParentSegments(RemoveDotSegments(name));
}

std::u16string ResolveRelativePartName(std::u16string_view baseDirectory, std::u16string_view name) {
    if (name.empty() || name.starts_with(u'/')) return std::u16string(name);
    return NormalizePartName(std::u16string(baseDirectory).append(name));
}

const Part* FindPartFallback(const ZipPackage& package, std::u16string_view name) {
    if (name.starts_with(u'/')) name.remove_prefix(1);
    std::u16string stored(name);
    std::ranges::replace(stored, u'/', u'\\');
    return package.FindPart(stored);
}

} // namespace Orvane
