/*
 * Gives content the names under which it can set the members of Waypoint and FieldHolder. Each
 * Describe pairs a JSON key with a member pointer, and the member's type decides which values are
 * accepted.
 */
#include "FieldHolder.h"

#include "engine/content/FieldSet.h"

namespace enginetest {

void Waypoint::Describe(engine::FieldSet<Waypoint>& fields) {
    fields.Field("at", &Waypoint::at).Field("pause", &Waypoint::pause);
}

void FieldHolder::Describe(engine::FieldSet<FieldHolder>& fields) {
    // A key not listed here is rejected as an unknown field, so a new member needs its line too.
    fields.Field("armed", &FieldHolder::armed)
        .Field("count", &FieldHolder::count)
        .Field("speed", &FieldHolder::speed)
        .Field("title", &FieldHolder::title)
        .Field("offset", &FieldHolder::offset)
        .Field("size", &FieldHolder::size)
        .Field("tint", &FieldHolder::tint)
        .Field("alertness", &FieldHolder::alertness)
        .Field("target", &FieldHolder::target)
        .Field("partner", &FieldHolder::partner)
        .Field("targets", &FieldHolder::targets)
        .Field("scores", &FieldHolder::scores)
        .Field("route", &FieldHolder::route)
        .Field("spawn", &FieldHolder::spawn);
}

}  // namespace enginetest
