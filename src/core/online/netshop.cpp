#include "netshop.h"

#include "../game.h"

namespace core {

void NetShop::restock(int extension)
{
    if (extension < 1 || extension > 2)
        return;
    m_game.state().online.shopRestock[size_t(extension - 1)] = true;
    m_game.notifyChanged();
}

} // namespace core
