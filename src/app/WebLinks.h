#pragma once
// The web-link settings file: the sites of the Tools menu's web items whose addresses are the
// user's to give (the results site, the maker's site, the racing television site, the harness
// racing association's site, the weather site). "WebLinks.ini" in the root folder holds one
// line per site, KEY=ADDRESS, where the address is a scheme and host such as
// https://www.example.com; each item adds its own page to it. Lines starting with ";" or "#"
// are comments. An empty address opens nothing.

#include <string>
#include <string_view>

#include "model/Paths.h"

namespace app {

inline constexpr std::string_view kWebLinksFile = "WebLinks.ini";

// The keys of the file, one per site.
inline constexpr std::string_view kResultsSite = "ResultsSite";        // Download Results
inline constexpr std::string_view kMakerSite = "MakerSite";            // Trotwise Revisions
inline constexpr std::string_view kRacingTvSite = "RacingTvSite";      // RTN
inline constexpr std::string_view kHarnessSite = "HarnessRacingSite";  // USTA
inline constexpr std::string_view kWeatherSite = "WeatherSite";        // Race Track Weather

// The text of a new settings file: a comment line and every key with an empty address.
std::string DefaultWebLinksText();

// The address the file gives `key` (blanks around it removed; a key is matched without regard
// to the case of its letters, the first line of a key counts); "" when the key is missing or
// empty. A missing file is created with DefaultWebLinksText() first.
std::string WebLinkSite(const model::Paths& paths, std::string_view key);

// `page` (a path, possibly with a query, or empty) on `site`; "" when `site` is empty. A "/"
// at the end of the site is dropped so that the two do not double it.
std::string WebLinkAddress(std::string_view site, std::string_view page);

// Whether `address` is a web page that may be handed to the browser: the scheme http or https
// (in any case) followed by "://" and a host, with no blank or control character anywhere.
// Every other text (a file: or javascript: address, a program's path, a bare host name, an
// empty text) is refused: the desktop's opener would open files and start programs as well.
bool IsWebPageAddress(std::string_view address);

}  // namespace app
