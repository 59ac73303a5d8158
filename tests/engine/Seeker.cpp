/*
 * Turns one Awake call into two journal lines, the lookup of `seek` by name first and the count of
 * probes second, with `seek` exposed as a field through Describe.
 */
#include "Seeker.h"

#include "Journal.h"
#include "Probe.h"
#include "engine/content/FieldSet.h"
#include "engine/core/GameObject.h"

namespace enginetest {

void Seeker::Describe(engine::FieldSet<Seeker>& fields) { fields.Field("seek", &Seeker::seek); }

void Seeker::Awake() {
    const std::string& name = gameObject().name();
    Journal::Record(name + " finds " + seek + ": " + (engine::GameObject::Find(seek) ? "yes" : "no"));
    Journal::Record(name + " sees probes: " + std::to_string(gameObject().GetComponentsInChildren<Probe>().size()));
}

}  // namespace enginetest
