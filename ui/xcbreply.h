#pragma once

#include <cstdlib>
#include <memory>

// A reply from xcb, which the caller owns and must free() on every path. The program and the
// tests hold replies in this.
struct FreeXcbReply
{
    void operator()(void *reply) const { std::free(reply); }
};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;
