// A pack of gold, diamonds or arena coins, with more in it than it costs: it looks and buys in the common way, and the
// card writes its bonus beside the plain amount.

#include "game/shop/ui/SpecialOfferKind.h"

namespace game {
namespace {

class GiftOffer : public SpecialOfferKind {
public:
    CardAmount CardAmountLook() const override { return CardAmount::Bonus; }
};

}  // namespace

REGISTER_SPECIAL_OFFER(GiftOffer, Gift);

}  // namespace game
