#include "oxbow/objects/ox_trigger_text.h"

namespace oxbow {
namespace {

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::string GetToken(std::string& text, std::string_view separators, std::string_view stop_chars) {
  std::string token;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (stop_chars.find(c) != std::string_view::npos) break;
    if (separators.find(c) != std::string_view::npos) {
      ++i;
      break;
    }
    token += c;
  }
  text = Trimmed(std::string_view(text).substr(i));
  return Trimmed(token);
}

}  // namespace oxbow
