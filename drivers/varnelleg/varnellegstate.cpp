#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

LibraryState &state()
{
    static LibraryState s;
    return s;
}

} // namespace varnelleg
