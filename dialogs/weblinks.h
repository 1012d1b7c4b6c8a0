#pragma once

// The about window's two web links. A link's caption is its address without
// the scheme, so each address is written once, here.
struct WebLink
{
    const char *address;

    constexpr const char *caption() const
    {
        for (const char *p = address; *p; ++p)
            if (p[0] == ':' && p[1] == '/' && p[2] == '/')
                return p + 3;
        return address;
    }
};

namespace WebLinks {
inline constexpr WebLink HomePage{"https://valmora.org"};
inline constexpr WebLink Repository{"https://github.com/valmora-sim/valmora"};
}
