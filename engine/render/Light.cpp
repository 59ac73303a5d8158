/*
 * Binds content field names to the light's colour, intensity and range.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(FieldSet<Light>& fields) {
    fields.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
}

}  // namespace engine
