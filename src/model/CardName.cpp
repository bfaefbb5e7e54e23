#include "model/CardName.h"

#include "vb/Text.h"

namespace model {

std::string cardBaseName(std::string_view track, std::string_view date) {
    std::string code = vb::Trim(track);
    if (code == "M") code = "M1";
    code = vb::UCase(code);
    std::string base;
    for (const char c : code)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) base += c;
    base += '_';
    for (const char c : date)
        if (c >= '0' && c <= '9') base += c;
    return base;
}

}  // namespace model
