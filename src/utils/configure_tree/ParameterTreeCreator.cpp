#include "utils/configure_tree/ParameterTreeCreator.h"

namespace utils {
namespace configure_tree {

ParameterTreeCreator::ParameterTreeCreator() = default;

} // namespace configure_tree
} // namespace utils
