#pragma once
// An early player record (name, experience, level, money, diamonds, staff). Nothing uses it; the currencies
// live in ResourcesUtils and the levels in PlayerUtils.
#include <cstdint>
#include <memory>
#include <string>

class Staff;

namespace Assets::Scripts::Entities
{
class Player
{
public:
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int64_t GetExperience() const { return _experience; }
    void SetExperience(int64_t experience) { _experience = experience; }
    int64_t GetLvl() const { return _lvl; }
    void SetLvl(int64_t lvl) { _lvl = lvl; }
    double GetMoney() const { return _money; }
    void SetMoney(double money) { _money = money; }
    double GetDiamonds() const { return _diamonds; }
    void SetDiamonds(double diamonds) { _diamonds = diamonds; }
    const std::shared_ptr<Staff>& GetWeapon() const { return _staff; }
    void SetWeapon(std::shared_ptr<Staff> staff) { _staff = std::move(staff); }

    void AppendMoney(double money) { _money += money; }
    void AppendDiamonds(double diamonds) { _diamonds += diamonds; }
    /// The result is floored at 0.
    void DecreaseMoney(double money);
    void DecreaseDiamonds(double diamonds);

private:
    std::string _name;
    int64_t _experience = 0;
    int64_t _lvl = 0;
    double _money = 0.0;
    double _diamonds = 0.0;
    std::shared_ptr<Staff> _staff;
};
} // namespace Assets::Scripts::Entities
