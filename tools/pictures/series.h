#pragma once

#include "elements.h"

namespace paint {

// One series of pictures: its name (the ids are <name>_01 ...), how many it has and its painter, whose
// number counts from 1 within the series. Each series is a program of its own, so a change to one
// paints only its own pictures again; its source defines `thisSeries`.
struct Series {
    const char *name;
    int count;
    void (*painter)(Scene &scene, int number);
};

extern const Series thisSeries;

} // namespace paint
