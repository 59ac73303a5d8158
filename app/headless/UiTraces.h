#pragma once

// While it lives, the UI framework's happenings are trace records: each UI event sent ("ui", by
// name) and each popup shown, hidden or missing from the catalogue ("popup": "show NAME",
// "hide NAME", "missing NAME"). They go to the installed trace sink, so without one nothing is kept.
class UiTraces {
public:
    UiTraces();
    ~UiTraces();
    UiTraces(const UiTraces&) = delete;
    UiTraces& operator=(const UiTraces&) = delete;

private:
    int eventWatcher_ = 0;
    int popupWatcher_ = 0;
};
