#pragma once

#include <string>
#include <string_view>

// The ways in which a text from outside is put into a pixel's address.
namespace kiro {

/// For names. A blank reaches the server as "%2520", which is how its reports know them.
std::string PixelForm(std::string_view name);
/// The same, without exclamation and question marks.
std::string TagForm(std::string_view tag);
/// For labels and keywords: unchanged, but for the bytes that would change the query.
std::string QuerySafe(std::string_view text);

}  // namespace kiro
