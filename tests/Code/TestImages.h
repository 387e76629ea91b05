#pragma once
// Pictures made in memory for the image table, by image id, so tests and
// benchmarks do not depend on the shipped pictures; counts every decode.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

#include "CBmpTable.h"
#include "platform/Bitmap.h"

struct TestImages {
    // A strip of `patterns` patterns of w x h, pattern k filled with colors[k % size].
    static pf::Bitmap Strip(int w, int h, int patterns, std::initializer_list<uint32_t> colors) {
        pf::Bitmap bmp(w, h * patterns);
        for (int p = 0; p < patterns; p++) bmp.FillRect({0, p * h, w, h}, *(colors.begin() + p % colors.size()));
        return bmp;
    }

    // The image table's decoder over `images`; an id without a picture is an absent asset.
    CBmpTable::ImageSource Source() {
        return [this](const std::string& name, pf::Bitmap& out) {
            int id = -1;
            if (std::sscanf(name.c_str(), "char%d.gif", &id) != 1) return false;
            decodes[id]++;
            auto it = images.find(id);
            if (it == images.end()) return false;
            out = it->second;
            return true;
        };
    }

    int Decodes(int id) const {
        auto it = decodes.find(id);
        return it == decodes.end() ? 0 : it->second;
    }

    std::map<int, pf::Bitmap> images;
    std::map<int, int> decodes;
};
