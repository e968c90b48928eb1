#pragma once
// What a request function needs of the connection: the registry's shared
// object of an id, and a send that serialises the object at once (so that
// changing the object afterwards does not change what was sent).

#include "app/protocol/PkgMap.h"

namespace kh {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // The shared object of the id, or nullptr when the id has none.
    virtual Pkg* GetPkg(int type) = 0;
    virtual void Send(Pkg& pkg) = 0;
};

}  // namespace kh
