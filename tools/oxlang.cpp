// oxlang: builds a translation file (the language component's payload) from translation tables.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_lang.h"
#include "oxbow/scene/ox_translation.h"

namespace {

constexpr char kUsage[] =
    "usage: oxlang OUTPUT.lng TABLE.txt...\n"
    "Each TABLE is UTF-8 text, one \"source=translation\" per line, named by its language\n"
    "code (de.txt holds German). OUTPUT gets every table and, as the texts to translate, every\n"
    "source text; it is replaced only when all tables are sound.\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "oxlang: %s\n", message.c_str());
  return 1;
}

// Checks every line of Table; an empty answer means it is sound.
std::string TableProblem(const oxbow::ToxWideStringList& lines) {
  std::set<std::u16string> names;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::u16string line = lines.Get(i);
    // Only the first '=' splits, so "a=b=c" has source "a" and translation "b=c".
    const size_t eq = line.find(u'=');
    const std::string where = "line " + std::to_string(i + 1);
    if (line.empty()) return where + " is empty";
    if (eq == std::u16string::npos || eq == 0 || eq + 1 == line.size())
      return where + " is not \"source=translation\"";
    if (!names.insert(line.substr(0, eq)).second) return where + " translates a text twice";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    oxbow::ToxLang lang(nullptr);
    std::set<std::u16string> sources;
    // Every table is checked and added before anything is written, so one bad table leaves OUTPUT
    // as it was.
    for (int i = 2; i < argc; ++i) {
      const std::filesystem::path path = argv[i];
      oxbow::ToxWideStringList lines;
      lines.LoadFromFile(path);
      if (const std::string problem = TableProblem(lines); !problem.empty())
        return Fail(path.string() + ": " + problem);
      // The language code is the file name without its extension: de.txt gives "de", so two de.txt
      // files from different directories collide.
      const std::string code = path.stem().string();
      if (lang.LangTable(code)) return Fail(path.string() + ": a second table for " + code);
      lang.AddLang(code);
      oxbow::ToxWideStringList* table = lang.LangTable(code);
      for (int l = 0; l < lines.Count(); ++l) {
        // The whole "source=translation" line goes into the language's table.
        table->Add(lines.Get(l));
        const std::u16string line = lines.Get(l);
        sources.insert(line.substr(0, line.find(u'=')));
      }
    }
    // The sources of all tables, merged without repeats and sorted by the set, become the texts to
    // translate.
    for (const std::u16string& source : sources) lang.Original().Add(source);
    lang.SaveToFile(argv[1]);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}
