/*
 * Turns bytes in any of the web's encodings into UTF-8. DecodeText settles on an encoding by
 * trying a byte order mark, the Content-Type and the XML declaration in turn; the labels found
 * there go through Find, which looks them up in one fixed table. Convert then reads the bytes with
 * ICU, or by hand for the two entries without a converter, and puts U+FFFD where they make no
 * sense. Text that is already valid UTF-8 is copied without a conversion.
 */
#include "engine/core/encoding.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view ASCII_WHITE_SPACE = " \t\n\f\r";

struct Encoding {
    // What EncodingOfLabel returns and what Convert and DecodeText test for special cases. It need
    // not be the converter's name: Shift_JIS is read by windows-31j, and ISO-8859-8-I shares the
    // converter of ISO-8859-8.
    std::string_view name;
    /// The converter that reads it; empty for those read here.
    std::string_view converter;
    // In lower case, since Find lowers a label before it looks it up; an entry with a capital
    // would never be found.
    std::vector<std::string_view> labels;
};

/// Every encoding that web pages may name, with every label by which they name it.
const std::vector<Encoding>& Encodings() {
    // Built once and then left alone, because the map in Find and the results of Find point into
    // it.
    static const std::vector<Encoding> ENCODINGS{
        {"UTF-8",
         "UTF-8",
         {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"}},
        {"IBM866", "IBM866", {"866", "cp866", "csibm866", "ibm866"}},
        {"ISO-8859-2",
         "ISO-8859-2",
         {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2", "iso_8859-2:1987",
          "l2", "latin2"}},
        {"ISO-8859-3",
         "ISO-8859-3",
         {"csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593", "iso_8859-3", "iso_8859-3:1988",
          "l3", "latin3"}},
        {"ISO-8859-4",
         "ISO-8859-4",
         {"csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594", "iso_8859-4", "iso_8859-4:1988",
          "l4", "latin4"}},
        {"ISO-8859-5",
         "ISO-8859-5",
         {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595", "iso_8859-5",
          "iso_8859-5:1988"}},
        {"ISO-8859-6",
         "ISO-8859-6",
         {"arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114", "iso-8859-6",
          "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6", "iso88596", "iso_8859-6",
          "iso_8859-6:1987"}},
        {"ISO-8859-7",
         "ISO-8859-7",
         {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126",
          "iso8859-7", "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"}},
        {"ISO-8859-8",
         "ISO-8859-8",
         {"csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e", "iso-ir-138",
          "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual"}},
        {"ISO-8859-8-I", "ISO-8859-8", {"csiso88598i", "iso-8859-8-i", "logical"}},
        {"ISO-8859-10",
         "ISO-8859-10",
         {"csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910", "l6", "latin6"}},
        {"ISO-8859-13", "ISO-8859-13", {"iso-8859-13", "iso8859-13", "iso885913"}},
        {"ISO-8859-14", "ISO-8859-14", {"iso-8859-14", "iso8859-14", "iso885914"}},
        {"ISO-8859-15",
         "ISO-8859-15",
         {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"}},
        {"ISO-8859-16", "ISO-8859-16", {"iso-8859-16"}},
        {"KOI8-R", "KOI8-R", {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"}},
        {"KOI8-U", "KOI8-U", {"koi8-ru", "koi8-u"}},
        {"macintosh", "macintosh", {"csmacintosh", "mac", "macintosh", "x-mac-roman"}},
        {"windows-874",
         "windows-874",
         {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"}},
        {"windows-1250", "windows-1250", {"cp1250", "windows-1250", "x-cp1250"}},
        {"windows-1251", "windows-1251", {"cp1251", "windows-1251", "x-cp1251"}},
        {"windows-1252",
         "windows-1252",
         {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100",
          "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii",
          "windows-1252", "x-cp1252"}},
        {"windows-1253", "windows-1253", {"cp1253", "windows-1253", "x-cp1253"}},
        {"windows-1254",
         "windows-1254",
         {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9",
          "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"}},
        {"windows-1255", "windows-1255", {"cp1255", "windows-1255", "x-cp1255"}},
        {"windows-1256", "windows-1256", {"cp1256", "windows-1256", "x-cp1256"}},
        {"windows-1257", "windows-1257", {"cp1257", "windows-1257", "x-cp1257"}},
        {"windows-1258", "windows-1258", {"cp1258", "windows-1258", "x-cp1258"}},
        {"x-mac-cyrillic", "x-mac-cyrillic", {"x-mac-cyrillic", "x-mac-ukrainian"}},
        {"GBK",
         "GBK",
         {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk", "iso-ir-58",
          "x-gbk"}},
        {"gb18030", "gb18030", {"gb18030"}},
        {"Big5", "Big5-HKSCS", {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"}},
        {"EUC-JP", "EUC-JP", {"cseucpkdfmtjapanese", "euc-jp", "x-euc-jp"}},
        {"ISO-2022-JP", "ISO-2022-JP", {"csiso2022jp", "iso-2022-jp"}},
        {"Shift_JIS",
         "windows-31j",
         {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis", "windows-31j", "x-sjis"}},
        {"EUC-KR",
         "windows-949",
         {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989",
          "ksc5601", "ksc_5601", "windows-949"}},
        // Encodings that served to smuggle markup past filters: a text in them reads as one U+FFFD.
        {"replacement",
         "",
         {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"}},
        {"UTF-16BE", "UTF-16BE", {"unicodefffe", "utf-16be"}},
        {"UTF-16LE",
         "UTF-16LE",
         {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"}},
        {"x-user-defined", "", {"x-user-defined"}},
    };
    return ENCODINGS;
}

// Null for a label that is not in the table, an empty one included. Case and surrounding white
// space do not count: " Latin1 " is looked up as "latin1" and gives windows-1252.
const Encoding* Find(std::string_view label) {
    // Built on the first call. The keys are views of string literals, so they stay valid as long
    // as the map.
    static const auto BY_LABEL = [] {
        std::unordered_map<std::string_view, const Encoding*> byLabel;
        for (const Encoding& encoding : Encodings()) {
            for (const std::string_view name : encoding.labels) byLabel.emplace(name, &encoding);
        }
        return byLabel;
    }();
    const auto found = BY_LABEL.find(AsciiLower(Trim(label)));
    return found == BY_LABEL.end() ? nullptr : found->second;
}

// Only for labels known to be in the table, since the result of Find is used without a check for
// null.
const Encoding& Named(std::string_view name) {
    return *Find(name);
}

// Bytes shorter than the prefix just compare unequal, because substr stops at the end. Zero bytes
// are compared like others.
bool StartsWithBytes(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

/// The encoding named by the XML declaration at the start, in bytes that read as ASCII.
std::string_view DeclaredEncoding(std::string_view bytes) {
    constexpr std::size_t LONGEST_DECLARATION = 1024;
    if (!StartsWithBytes(bytes, "<?xml")) return {};
    const std::string_view declaration = bytes.substr(0, bytes.substr(0, LONGEST_DECLARATION).find("?>"));
    // Takes the value step by step, allowing white space around the equals sign: encoding =
    // 'latin1' gives latin1. Each step that does not find what it needs returns an empty view,
    // which Find then turns into null.
    std::size_t at = declaration.find("encoding");
    if (at == declaration.npos) return {};
    at = declaration.find_first_not_of(ASCII_WHITE_SPACE, at + std::string_view{"encoding"}.size());
    if (at == declaration.npos || declaration[at] != '=') return {};
    at = declaration.find_first_not_of(ASCII_WHITE_SPACE, at + 1);
    if (at == declaration.npos || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    // The value ends at the same kind of quote that opened it, so the other kind does not close
    // it.
    const std::size_t end = declaration.find(declaration[at], at + 1);
    return end == declaration.npos ? std::string_view{} : declaration.substr(at + 1, end - at - 1);
}

/// Writes U+FFFD for every byte sequence that the encoding does not allow or does not map.
void Substitute(const void*, UConverterToUnicodeArgs* arguments, const char*, int32_t,
                UConverterCallbackReason reason, UErrorCode* status) {
    // The reasons after UCNV_IRREGULAR tell of a reset, close or clone of the converter, not of
    // bad bytes, so there is nothing to write.
    if (reason > UCNV_IRREGULAR) return;
    *status = U_ZERO_ERROR;
    // ICU calls this with the status already set to the error; with that cleared, the conversion
    // goes on after the bad bytes instead of stopping.
    constexpr UChar REPLACEMENT = 0xFFFD;
    ucnv_cbToUWriteUChars(arguments, &REPLACEMENT, 1, 0, status);
}

std::string ToUtf8(const icu::UnicodeString& units) {
    std::string text;
    units.toUTF8String(text);
    return text;
}

// Gives none only when ICU reports a failure, such as having no converter of that name. Bad bytes
// are no failure, since Substitute deals with them.
std::optional<std::string> Convert(std::string_view bytes, const Encoding& encoding) {
    // Empty input stays empty; input of any other length becomes a single U+FFFD.
    if (encoding.name == "replacement") return bytes.empty() ? "" : "\uFFFD";
    if (encoding.name == "x-user-defined") {
        icu::UnicodeString units;
        // ASCII stands for itself. Where char is signed, a byte from 0x80 up is negative and moves
        // to the private use area, keeping its low seven bits: 0xE9 becomes U+F7E9.
        constexpr UChar HIGH_HALF = 0xF780;
        for (const char byte : bytes)
            units.append(byte >= 0 ? UChar(byte) : UChar(HIGH_HALF + (byte & 0x7F)));
        return ToUtf8(units);
    }
    UErrorCode status = U_ZERO_ERROR;
    // The name is copied into a string because ICU wants it to end in a zero byte, which a
    // string_view does not promise.
    const std::unique_ptr<UConverter, void (*)(UConverter*)> converter(
        ucnv_open(std::string(encoding.converter).c_str(), &status), ucnv_close);
    if (U_FAILURE(status)) return std::nullopt;
    // Has to be set before the conversion below. ICU functions do nothing when the status already
    // holds an error, so the one check after both calls is enough.
    ucnv_setToUCallBack(converter.get(), Substitute, nullptr, nullptr, nullptr, &status);
    icu::UnicodeString units(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(), status);
    if (U_FAILURE(status)) return std::nullopt;
    // The bytes that the windows code pages leave unused are read as control characters, which no text holds.
    if (encoding.name.starts_with("windows-")) {
        // In windows-1252 the byte 0x81 arrives as U+0081 and becomes U+FFFD, while 0x80 arrives
        // as the euro sign and stays. The test is on the name and not the converter, so Shift_JIS
        // and EUC-KR are not touched here.
        constexpr UChar FIRST_CONTROL = 0x80, LAST_CONTROL = 0x9F;
        for (int32_t i = 0; i < units.length(); ++i) {
            if (units[i] >= FIRST_CONTROL && units[i] <= LAST_CONTROL) units.setCharAt(i, 0xFFFD);
        }
    }
    return ToUtf8(units);
}

bool IsUtf8(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // With no room for output ICU only measures the text, but still checks it.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    // Valid text also ends with an error status, as it does not fit into a buffer of size 0. Only
    // this one code speaks of bad bytes.
    return status != U_INVALID_CHAR_FOUND;
}

// Valid text is returned as it is; other text goes through Convert, which replaces just the bad
// sequences. The result is used unchecked, which counts on ICU having its built-in UTF-8
// converter.
std::string FromUtf8(std::string_view bytes) {
    if (IsUtf8(bytes)) return std::string(bytes);
    return *Convert(bytes, Named("utf-8"));
}

/// The encoding that a byte order mark names, and the bytes after it.
std::pair<const Encoding*, std::string_view> ByByteOrderMark(std::string_view bytes) {
    if (StartsWithBytes(bytes, "\xEF\xBB\xBF")) return {&Named("utf-8"), bytes.substr(3)};
    if (StartsWithBytes(bytes, "\xFE\xFF")) return {&Named("utf-16be"), bytes.substr(2)};
    if (StartsWithBytes(bytes, "\xFF\xFE")) return {&Named("utf-16le"), bytes.substr(2)};
    return {nullptr, bytes};
}

/// The encoding of an XML declaration, which is itself in UTF-16 or else reads as ASCII.
const Encoding* ByDeclaration(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes. As a plain literal this prefix would end after its first
    // character, and the one below would be empty and match every text.
    if (StartsWithBytes(bytes, "<\0?\0x\0m\0l\0"sv)) return &Named("utf-16le");
    if (StartsWithBytes(bytes, "\0<\0?\0x\0m\0l"sv)) return &Named("utf-16be");
    // Text without a declaration gives an empty label here, and so null.
    const Encoding* declared = Find(DeclaredEncoding(bytes));
    // A declaration that reads as ASCII was not written in UTF-16, whatever it says.
    return declared && declared->name.starts_with("UTF-16") ? nullptr : declared;
}

}  // namespace

// Answers with the table's own spelling of the name, whatever label was asked for: "sjis" gives
// "Shift_JIS".
std::optional<std::string> EncodingOfLabel(std::string_view label) {
    const Encoding* encoding = Find(label);
    if (!encoding) return std::nullopt;
    return std::string(encoding->name);
}

std::string CharsetOf(std::string_view contentType) {
    const std::vector<std::string> parameters = Split(contentType, ";");
    // Starts after the media type, and so counts on Split giving at least one part. The first
    // charset parameter wins, and parameters without an equals sign are passed over.
    for (auto parameter = parameters.begin() + 1; parameter != parameters.end(); ++parameter) {
        const std::size_t equals = parameter->find('=');
        if (equals == parameter->npos || AsciiLower(Trim(parameter->substr(0, equals))) != "charset")
            continue;
        std::string value = Trim(parameter->substr(equals + 1));
        // Quotes go only as a pair. The size test keeps a lone quote from counting as both ends,
        // which would make the length below wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// A mark outranks both labels, and the charset outranks the declaration. With "text/xml;
// charset=bogus" and a declaration that says latin1, the charset finds nothing and the text is
// read as windows-1252.
std::string DecodeText(std::string_view bytes, std::string_view contentType) {
    const auto [marked, rest] = ByByteOrderMark(bytes);
    const Encoding* encoding = marked;
    if (!encoding) encoding = Find(CharsetOf(contentType));
    // Looks at the bytes after the mark, as the declaration has to stand at the very start.
    if (!encoding) encoding = ByDeclaration(rest);
    // UTF-8 goes this way and not through Convert, so that valid text skips the conversion.
    if (!encoding || encoding->name == "UTF-8") return FromUtf8(rest);
    if (auto text = Convert(rest, *encoding)) return std::move(*text);
    // Reached when ICU could not convert; the text is then read as UTF-8, so the caller gets a
    // string in any case.
    return FromUtf8(rest);
}

}  // namespace engine
