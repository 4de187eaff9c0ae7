/*
 * Turns lifecycle callbacks into text lines such as "W.Quit", so a test can compare the order of
 * events across several objects. Recorders sharing one journal append to the same list, and taking
 * the lines empties it for the next phase.
 */
#pragma once
// A component that writes each reaction it receives into a shared journal.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

#include <string>
#include <vector>

namespace Platform::Testing
{
struct Journal
{
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    std::vector<std::string> Take()
    {
        auto out = std::move(lines);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        lines.clear();
        return out;
    }
};

class Recorder : public Component
{
public:
    Recorder(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

private:
    void Note(const char* what) { m_journal.Add(m_name + "." + what); }
    // Not owned: the journal must outlive the recorder, which still writes during destruction.
    Journal& m_journal;
    std::string m_name;
};
} // namespace Platform::Testing
