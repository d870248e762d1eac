/*
 * Spends the currencies without refusing an overdraft: taking 50 from 30 leaves 0, not -20.
 */
#include "Scripts/Entities/Player.h"

namespace Assets::Scripts::Entities
{
void Player::DecreaseMoney(double money)
{
    _money -= money;
    if (_money < 0.0)
        _money = 0.0;
}

void Player::DecreaseDiamonds(double diamonds)
{
    _diamonds -= diamonds;
    if (_diamonds < 0.0)
        _diamonds = 0.0;
}
} // namespace Assets::Scripts::Entities
