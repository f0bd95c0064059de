// The custom icon GNOME's file managers show for a file or folder: the file attribute
// "metadata::custom-icon" (a file address of a picture), kept by the desktop's metadata service
// (GIO).
#pragma once

#include <optional>
#include <string>

namespace oxbow::platform {

// Sets Target's custom icon to the picture file Icon (both paths). False, with the reason in
// Problem, when the desktop's metadata service is missing or refuses.
bool SetCustomIcon(const std::string& target, const std::string& icon, std::string& problem);

// The picture path Target's custom icon names; nothing when it has none or the service is
// missing.
std::optional<std::string> CustomIcon(const std::string& target);

}  // namespace oxbow::platform
