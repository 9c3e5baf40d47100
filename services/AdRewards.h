#pragma once
// What a rewarded video pays into (the match's rewards, beside the ads controller): the coins
// the match has won, which the video doubles, and the purse the reward goes to.
namespace game {

class AdRewards {
public:
    // The coins won in this match so far.
    virtual int MatchCoins() const = 0;
    virtual void AddCoin(int HowMuch) = 0;

protected:
    ~AdRewards() = default;
};

}  // namespace game
