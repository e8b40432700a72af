#pragma once

#include "elements.h"

namespace paint {

// One painter per series; number counts from 1 within the series.
void paintRealm(Scene &scene, int number);
void paintCourtyard(Scene &scene, int number);
void paintMountain(Scene &scene, int number);
void paintNeon(Scene &scene, int number);
void paintSnow(Scene &scene, int number);

} // namespace paint
