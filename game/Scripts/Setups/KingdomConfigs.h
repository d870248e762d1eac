#pragma once
// Configuration asset; its fields come with the rules that read them.
namespace Setups
{
class KingdomConfigs
{
};
} // namespace Setups
