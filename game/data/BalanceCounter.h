#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "uifw/widgets/Text.h"

// A counter on screen that shows one balance of the profile and follows its changes. The text
// element sits on the same object. `Balance` reads the value; `Register`/`Unregister` are the
// profile's listener calls for that balance.
template <class Listener, int (*Balance)(), void (*Register)(Listener*), void (*Unregister)(Listener*)>
class BalanceCounter : public engine::Component, public Listener {
protected:
    void Awake() override {
        Show();
        Register(this);
    }
    void OnDestroy() override { Unregister(this); }

    void Show() {
        if (auto* text = gameObject().template GetComponent<uifw::Text>()) text->text = std::to_string(Balance());
        else engine::Log::Warning("counter \"" + gameObject().name() + "\" has no text element to show the balance on");
    }
};
