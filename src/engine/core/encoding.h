#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The encoding that a label names, as web browsers read labels: "latin1", "ISO-8859-1" and "US-ASCII" all
/// mean "windows-1252". None for a label that names no encoding.
std::optional<std::string> EncodingOfLabel(std::string_view label);

/// The charset that a Content-Type names, such as "windows-1252" in "text/xml; charset=windows-1252".
std::string CharsetOf(std::string_view contentType);

/// Text that came from outside, in UTF-8. Its encoding is the one a byte order mark names, else the charset
/// of its Content-Type, else the one its XML declaration names, else UTF-8; a label that names nothing is
/// passed over. A byte that is invalid in that encoding becomes U+FFFD. The byte order mark is dropped.
std::string DecodeText(std::string_view bytes, std::string_view contentType = {});

}  // namespace engine
