#include "content/course/Pennant.h"

#include "content/course/CourseKit.h"
#include "engine/render/Shapes.h"
#include "framework/components/Flag.h"

Ref<Flag> AddFlag(const Prop& base, const CourseMaterials& materials, float height) {
    const Prop pole = base.Child("Pole").Look(
        Shapes::Cylinder(0.05f, height, 8).Move({0, height / 2, 0}).Add(Shapes::Sphere(0.11f, 10).Move({0, height, 0})),
        materials.painted);
    pole.Child("Cloth", {0, height - 0.48f, 0})
        .Look(Shapes::Extrude({{0, 0.36f}, {1.05f, 0}, {0, -0.36f}}, 0.06f), materials.accent);

    const Ref<Flag> flag = base.Add<Flag>();
    flag->transformToAnimate = pole;
    flag->rotationHidded = 90;
    return flag;
}
