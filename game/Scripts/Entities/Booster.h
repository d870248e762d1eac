#pragma once
// The earlier, video-driven generation of boosters, kept as it was and placed in no scene: a booster started by
// a rewarded video, its start stored in UTC ticks under "BOOSTER_" + its kind's name and the time left when the
// game was paused under "time_before_pause_" + the name.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace Entities
{
#define NH_OLD_BOOSTER_TYPE(X)                                                                                         \
    X(NONE, 0) X(X2_DAMAGE, 1) X(RAVEN, 2) X(GOD_TOUCH, 3) X(DARKNESS, 4) X(MONEY, 5) X(TRIPLE_SHOTS, 6) X(MONEY_X2, 7)
NH_ENUM(OldBoosterType, int32_t, NH_OLD_BOOSTER_TYPE)

class Booster : public Engine::Behaviour
{
public:
    static constexpr const char* Prefix = "BOOSTER_";
    static constexpr const char* PausePrefix = "time_before_pause_";

    OldBoosterType Type() const { return _type; }
    void SetType(OldBoosterType type) { _type = type; }
    int64_t DurationSeconds() const { return _durationSeconds; }
    void SetDurationSeconds(int64_t seconds) { _durationSeconds = seconds; }

    std::string ExecutionKey() const;
    std::string PauseKey() const;
    int64_t ExecutionTimeTicks(const CodeBase::ApplicationLibrary::Data::IDataService& data) const;
    int64_t PauseTimeTicks(const CodeBase::ApplicationLibrary::Data::IDataService& data) const;
    /// The rewarded video was watched: the booster starts now.
    void StartByVideo(CodeBase::ApplicationLibrary::Data::IDataService& data);
    /// Keeps the time left while the game is paused.
    void StorePause(CodeBase::ApplicationLibrary::Data::IDataService& data);
    bool IsActive(const CodeBase::ApplicationLibrary::Data::IDataService& data) const;

private:
    OldBoosterType _type = OldBoosterType::NONE;
    int64_t _durationSeconds = 30;
};
} // namespace Entities
