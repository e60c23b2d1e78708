#include "TextCompare.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <memory>
#include <string>
#endif

namespace {

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

unsigned char LowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool SameAsciiText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(static_cast<unsigned char>(a[i])) != LowerAscii(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

#ifdef _WIN32
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.data()); }

// Letter case ignored by the system's own rules for it, character by character.
bool SameFolded(const std::u16string& a, const std::u16string& b) {
    return CompareStringOrdinal(Wide(a), static_cast<int>(a.size()), Wide(b), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The system's word order for the user's locale, ignoring case.
int LocaleOrder(const std::u16string& a, const std::u16string& b) {
    const int result = CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, Wide(a), static_cast<int>(a.size()),
                                       Wide(b), static_cast<int>(b.size()), nullptr, nullptr, 0);
    return result == CSTR_LESS_THAN ? -1 : result == CSTR_GREATER_THAN ? 1 : 0;
}

int FoldedOrder(const std::u16string& a, const std::u16string& b) {
    return CompareStringOrdinal(Wide(a), static_cast<int>(a.size()), Wide(b), static_cast<int>(b.size()), TRUE) -
           CSTR_EQUAL;
}
#else
bool SameFolded(const std::u16string& a, const std::u16string& b) {
    UErrorCode status = U_ZERO_ERROR;
    return u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()),
                            U_FOLD_CASE_DEFAULT, &status) == 0;
}

// The user's locale (from the environment), comparing letters without regard to case.
int LocaleOrder(const std::u16string& a, const std::u16string& b) {
    static thread_local std::unique_ptr<UCollator, void (*)(UCollator*)> collator = [] {
        // The C locale reads as "en_US_POSIX", whose order is that of the character codes (all capitals
        // first); the common rules of all languages order words as people read them.
        const std::string locale = uloc_getDefault();
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open(locale == "en_US_POSIX" ? "" : locale.c_str(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            opened = ucol_open("", &status);
        }
        if (opened) ucol_setStrength(opened, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, void (*)(UCollator*)>(opened, ucol_close);
    }();
    if (!collator) return 0;
    return ucol_strcoll(collator.get(), a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()));
}

int FoldedOrder(const std::u16string& a, const std::u16string& b) {
    UErrorCode status = U_ZERO_ERROR;
    return u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()),
                            U_FOLD_CASE_DEFAULT, &status);
}
#endif

}  // namespace

namespace TextCompare {

bool SameText(const std::string& a, const std::string& b, TTextEncoding encoding) {
    if (a == b) return true;
    if (IsAscii(a) && IsAscii(b)) return SameAsciiText(a, b);
    return SameFolded(Decode(a, encoding), Decode(b, encoding));
}

int CompareText(const std::string& a, const std::string& b, TTextEncoding encoding) {
    if (SameText(a, b, encoding)) return 0;
    const std::u16string wa = Decode(a, encoding), wb = Decode(b, encoding);
    if (const int byLocale = LocaleOrder(wa, wb)) return byLocale < 0 ? -1 : 1;
    // The locale sees no difference, but the texts differ: keep a strict order.
    return FoldedOrder(wa, wb) < 0 ? -1 : 1;
}

}  // namespace TextCompare
