/*
 * Holds its lanterns through references that are checked at each use, so a destroyed one needs no
 * removal.
 */
#pragma once
// Several lanterns switched off together.
#include <vector>

#include "Engine/Object.h"
#include "Scripts/Entities/BlinkingObject.h"

class Lantern;

class LanternGroup : public BlinkingObject
{
public:
    void TurnOff() override;
    void AddLantern(Lantern& lantern);
    size_t LanternsCount() const { return _lanterns.size(); }

private:
    std::vector<Engine::Ref<Lantern>> _lanterns;
};
