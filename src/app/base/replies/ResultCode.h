#pragma once
// The result code of a reply of a known type, read through its own accessors:
// the field reply::resultCode finds by the type's description (the first of
// kResultFields that is a single whole number, boolean or enumeration), but
// without building the protocol file's description. The accessors are
// lower-case, so a field that differs from its name in kResultFields only by
// case (one message's "ErrorCode") is found here and not there: such a type
// keeps reply::resultCode.

#include <optional>
#include <type_traits>

namespace kh::reply {

namespace detail {
template <class V>
inline constexpr bool kResultValue = std::is_integral_v<V> || std::is_enum_v<V>;
}  // namespace detail

#define KH_RESULT_FIELD(field)                                                                \
    if constexpr (requires { m.field(); }) {                                                  \
        if constexpr (detail::kResultValue<std::remove_cvref_t<decltype(m.field())>>)         \
            return static_cast<long long>(m.field());                                         \
    }

template <class T>
std::optional<long long> resultCodeOf(const T& m) {
    // In the order of kResultFields.
    KH_RESULT_FIELD(res)
    KH_RESULT_FIELD(result)
    KH_RESULT_FIELD(ret)
    KH_RESULT_FIELD(sucess)
    KH_RESULT_FIELD(error)
    KH_RESULT_FIELD(errorcode)
    KH_RESULT_FIELD(err)
    KH_RESULT_FIELD(sucss)
    KH_RESULT_FIELD(suecss)
    return std::nullopt;
}

#undef KH_RESULT_FIELD

}  // namespace kh::reply
