/*
 * Reads and writes the GIO file attribute that names a file's custom icon. The picture is stored
 * as a file URI and handed back as a path. Each GLib object, string and error is held by a
 * unique_ptr with a matching deleter, so every return path releases it. SetCustomIcon converts the
 * icon path to a URI before writing; CustomIcon queries only that one attribute and converts the
 * URI back.
 */
#include "platform_qt/custom_icon.h"

#include <gio/gio.h>

#include <memory>

namespace oxbow::platform {

namespace {

constexpr char kAttribute[] = "metadata::custom-icon";

// Owns what GLib hands out.
struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct Free {
  void operator()(gpointer memory) const { g_free(memory); }
};
struct FreeError {
  void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

bool SetCustomIcon(const std::string& target, const std::string& icon, std::string& problem) {
  std::unique_ptr<GFile, Unref> file(g_file_new_for_path(target.c_str()));
  GError* raw_error = nullptr;
  // g_filename_to_uri fails on a relative path. Its error, if any, is taken into a unique_ptr at
  // once, so both branches free it.
  std::unique_ptr<char, Free> uri(g_filename_to_uri(icon.c_str(), nullptr, &raw_error));
  std::unique_ptr<GError, FreeError> error(raw_error);
  if (!uri) {
    problem = error ? error->message : "the icon's path is not absolute";
    return false;
  }
  // A GError out-parameter must point to null when passed, so it is cleared before reuse.
  raw_error = nullptr;
  const gboolean set = g_file_set_attribute_string(file.get(), kAttribute, uri.get(),
                                                   G_FILE_QUERY_INFO_NONE, nullptr, &raw_error);
  error.reset(raw_error);
  if (set) return true;
  problem = error ? error->message : "the desktop's metadata service refused";
  return false;
}

std::optional<std::string> CustomIcon(const std::string& target) {
  std::unique_ptr<GFile, Unref> file(g_file_new_for_path(target.c_str()));
  std::unique_ptr<GFileInfo, Unref> info(
      g_file_query_info(file.get(), kAttribute, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
  if (!info) return std::nullopt;
  const char* uri = g_file_info_get_attribute_string(info.get(), kAttribute);
  if (!uri) return std::nullopt;
  // A value that is not a file URI converts to null, which also answers nothing.
  std::unique_ptr<char, Free> path(g_filename_from_uri(uri, nullptr, nullptr));
  if (!path) return std::nullopt;
  return std::string(path.get());
}

}  // namespace oxbow::platform
