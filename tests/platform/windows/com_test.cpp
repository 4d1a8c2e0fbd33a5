/*
 * Checks imports when parts of MSXML cannot be created, and when the thread already belongs to
 * another COM apartment. A BrokenClass takes the place of one version for as long as it lives,
 * which forces the fallback to the next one.
 */
#include "platform/com_apartment.h"
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

/// Stands in for a registered class whose objects cannot be created.
class BrokenClass : public IClassFactory {
public:
    // COM must be initialized on the thread before this, so the tests declare their ComInitGuard
    // first. It is then also destroyed last, after the registration has been revoked.
    explicit BrokenClass(const wchar_t* progId) {
        CLSID id;
        EXPECT_EQ(CLSIDFromProgID(progId, &id), S_OK);
        EXPECT_EQ(CoRegisterClassObject(id, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_), S_OK);
    }
    ~BrokenClass() { CoRevokeClassObject(registration_); }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // The object lives on the stack of a test, so its lifetime does not depend on the counts and
    // they stay constant.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override {
        *object = nullptr;
        // The class is found but yields no object, which differs from a class that is not
        // registered.
        return E_FAIL;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    DWORD registration_ = 0;
};

const Workbook OneCell{.sheet = SheetData("<row>" + TextCell("a") + "</row>")};

TEST(Com, AReaderThatCannotBeCreatedFailsTheImport) {
    const ComInitGuard apartment;
    const BrokenClass reader(L"Msxml2.SAXXMLReader.6.0");
    EXPECT_EQ(ImportStatus(OneCell), FilterStatus::Failed);
}

TEST(Com, FallsBackToTheOldestVersionOfMsxml) {
    const ComInitGuard apartment;
    const BrokenClass attributes6(L"Msxml2.SAXAttributes.6.0");
    const BrokenClass attributes4(L"Msxml2.SAXAttributes.4.0");
    // Versions 6 and 4 of the attributes are blocked along with reader 6, so the import has to
    // work with version 3.
    const BrokenClass reader6(L"Msxml2.SAXXMLReader.6.0");
    EXPECT_EQ(TextsOf(ImportTable(OneCell)), Texts{{u"a"}});

    auto parts = MakeParts(OneCell);
    // The old version must refuse a document type as well.
    parts[SheetPart].insert(0, "<!DOCTYPE worksheet>");
    EXPECT_EQ(ImportStatus(parts), FilterStatus::Failed);
}

TEST(Com, WithoutAnyVersionOfMsxmlEveryPartReadsAsEmpty) {
    const ComInitGuard apartment;
    const BrokenClass attributes6(L"Msxml2.SAXAttributes.6.0");
    const BrokenClass attributes4(L"Msxml2.SAXAttributes.4.0");
    const BrokenClass attributes3(L"Msxml2.SAXAttributes.3.0");
    // The import does not fail outright: with nothing read from the relationships, no workbook is
    // found.
    EXPECT_EQ(ImportStatus(OneCell), FilterStatus::NoWorkbook) << "the package has no relationships";
}

TEST(Com, AThreadOfAnotherApartmentImportsAndStaysInIt) {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(ImportStatus(OneCell), FilterStatus::Ok);
    // Asking for the other kind of apartment fails with this code only while the thread is still
    // in its first one, so the import has not ended it. The failed call needs no CoUninitialize,
    // and the single one below matches the first call.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    CoUninitialize();
}

} // namespace
} // namespace Orvane
