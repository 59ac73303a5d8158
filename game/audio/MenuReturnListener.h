#pragma once

// Told of each return to the main menu (AudioControl::InToMainRoom), after the menu's music has
// been selected.
class MenuReturnListener {
public:
    virtual void OnMenuReturn() = 0;

protected:
    ~MenuReturnListener() = default;
};
