// The fixed order of all statistic method classes: the registry is built by walking it.
// Every code of the program has its place here; a class that is not part of this build
// yet has no descriptor and is skipped.
#pragma once
#include <span>

#include "stats/stat_class.h"

namespace quintela {

struct TRegisteredClass {
    const char* CodeFormat;   // the class's CodeFormat, fixing the place of the class
    const TStatClass* Class;  // none while the class is not built
};

constexpr int RegisteredClassCount = 143;

std::span<const TRegisteredClass> RegisteredClasses();

}  // namespace quintela
