#pragma once

#include "content/course/Prop.h"

class Flag;
struct CourseMaterials;

/// Makes `base` a flag that swings up on its pole when it is shown.
Ref<Flag> AddFlag(const Prop& base, const CourseMaterials& materials, float height);
