/*
 * Gives the field set a name for each look setting, tied to the member that holds it.
 */
#include "engine/render/Environment.h"

namespace engine {

void Environment::Describe(FieldSet<Environment>& fields) {
    fields.Field("timeOfDay", &Environment::timeOfDay)
        .Field("weather", &Environment::weather)
        .Field("sway", &Environment::sway)
        .Field("swayDirection", &Environment::swayDirection);
}

}  // namespace engine
