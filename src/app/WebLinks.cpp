/*
 * Reads the site addresses of the Tools menu's web items from the settings file in the work
 * folder, creating the file with every key empty when it is missing. It joins a site with a page
 * and checks an address before it reaches the browser. WebLinkSite scans the file on each call, so
 * an edited address counts at once; WebLinkAddress and IsWebPageAddress work only on the text they
 * are given.
 */
#include "app/WebLinks.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/TextFileLines.h"
#include "vb/Text.h"

namespace app {

namespace {

// Keys match when their upper-case forms are equal, so "resultssite" finds ResultsSite.
bool sameKey(std::string_view a, std::string_view b) {
    return vb::UCase(a) == vb::UCase(b);
}

// A failed write is only reported on standard error; WebLinkSite then finds no file or no key and
// answers "".
void createDefaultFile(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << DefaultWebLinksText();
    if (!out) std::cerr << "Trotwise: cannot create " << file.string() << "\n";
}

}  // namespace

std::string DefaultWebLinksText() {
    std::string text =
        "; Web sites of the Tools menu: give each a scheme and host, such as "
        "https://www.example.com (the program adds the page); an empty one opens nothing.\r\n";
    for (std::string_view key :
         {kResultsSite, kMakerSite, kRacingTvSite, kHarnessSite, kWeatherSite})
        text.append(key).append("=\r\n");
    return text;
}

std::string WebLinkSite(const model::Paths& paths, std::string_view key) {
    const std::filesystem::path file = paths.workFile(kWebLinksFile);
    std::error_code error;
    // The error_code overload keeps exists from throwing; an error there counts as a missing file
    // and a create is tried.
    if (!std::filesystem::exists(file, error)) createDefaultFile(file);

    const auto lines = ReadTextFileLines(file);
    if (!lines) return {};
    for (const std::string& line : *lines) {
        const std::string text = vb::Trim(line);
        // Blank lines and lines starting with ";" or "#" are skipped, and so is a line with no
        // "=".
        if (text.empty() || text.front() == ';' || text.front() == '#') continue;
        const auto equals = text.find('=');
        if (equals == std::string::npos) continue;
        if (sameKey(vb::Trim(std::string_view(text).substr(0, equals)), key))
            return vb::Trim(std::string_view(text).substr(equals + 1));
    }
    return {};
}

std::string WebLinkAddress(std::string_view site, std::string_view page) {
    if (site.empty()) return {};
    if (site.back() == '/') site.remove_suffix(1);
    return std::string(site).append(page);
}

bool IsWebPageAddress(std::string_view address) {
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = vb::UCase(address.substr(0, schemeEnd));
    if (scheme != "HTTP" && scheme != "HTTPS") return false;
    // The host: the authority before the path, query or fragment, without a user part before
    // "@" and a port after ":".
    std::string_view authority = address.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    const std::string_view host = authority.substr(0, authority.find(':'));
    return !host.empty();
}

}  // namespace app
