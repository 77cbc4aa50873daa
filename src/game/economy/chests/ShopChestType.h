/*
 * Defines the kinds of shop chest as an enum that Boost.Describe can reflect.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace game::economy {

BOOST_DEFINE_ENUM_CLASS(ShopChestType, PRO, MASTER, SUPREME)

}  // namespace game::economy
