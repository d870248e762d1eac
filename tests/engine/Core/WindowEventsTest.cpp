// Window changes reach the game as its pause: looking away (minimising or losing the focus) pauses, coming back
// resumes, and a change the window reports twice is heard once.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Engine/Backends.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "TestSupport.h"

namespace
{
using Engine::WindowEvent;

TEST(WindowEvents, LookingAwayIsAPauseAndComingBackAResume)
{
    struct Case
    {
        WindowEvent event;
        bool paused;
        // Empty where the event says nothing about the focus: minimising and restoring change the
        // pause alone.
        std::optional<bool> focused;
    } cases[] = {
        {WindowEvent::Minimized, true, std::nullopt},
        {WindowEvent::Restored, false, std::nullopt},
        {WindowEvent::FocusLost, true, false},
        {WindowEvent::FocusGained, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.event));
        Engine::PlatformEvents events;
        Engine::ApplyWindowEvent(c.event, events);
        ASSERT_TRUE(events.paused.has_value());
        EXPECT_EQ(*events.paused, c.paused);
        EXPECT_EQ(events.focused, c.focused);
    }
}

// Shared by the recorder and the test, which clears it after loading the scene so that calls made
// during loading do not count.
std::vector<std::string> g_heard;

class PauseRecorder : public Engine::Behaviour
{
protected:
    void OnAppPause(bool paused) override { g_heard.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { g_heard.push_back(focused ? "focus" : "blur"); }
};

/// Reports one list of window changes per frame.
class ScriptedWindow final : public Engine::IInputSource
{
public:
    explicit ScriptedWindow(std::deque<std::vector<WindowEvent>> frames) : _frames(std::move(frames)) {}
    // Plays one list per call and reports nothing once the script has run out. The events of a
    // list go into the same PlatformEvents in order, so the game sees their combined result, not
    // the single steps.
    void Poll(Engine::PlatformEvents& events) override
    {
        if (_frames.empty())
            return;
        for (WindowEvent e : _frames.front())
            Engine::ApplyWindowEvent(e, events);
        _frames.pop_front();
    }

private:
    std::deque<std::vector<WindowEvent>> _frames;
};

class WindowPauseTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(WindowPauseTest, TheGameHearsEachChangeOfThePauseOnce)
{
    LoadTestScene([](Engine::Scene& scene) { scene.CreateObject("Recorder").AddComponent<PauseRecorder>(); });
    g_heard.clear();
    app().SetInputSource(std::make_unique<ScriptedWindow>(std::deque<std::vector<WindowEvent>>{
        {WindowEvent::FocusLost},
        {WindowEvent::Minimized},
        {WindowEvent::Restored, WindowEvent::FocusGained},
        {WindowEvent::FocusGained},
    }));
    app().RunFrames(4);
    // Frame 1 pauses and blurs. Frame 2 asks for a pause that already holds, so nothing is heard.
    // Frame 3 carries two events but gives one resume and one focus. In frame 4 the repeated
    // resume is dropped, while the focus is passed on again.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"pause", "blur", "resume", "focus", "focus"}));
}
} // namespace
