#pragma once
// The numeric ids of the login and payment channels, compared with the
// build's LOGIN_CHANNEL and PAY_CHANNEL all over the client. 302 and 303
// serve both the Android and the iOS build of the new US edition; the target
// platform tells them apart (getCurUSATargetPlatform). There is no id 25.

#include "app/shell/core/Config.h"

namespace kh::Channels {

inline constexpr int DRUV_LOCAL_SERVER = 1;
inline constexpr int PP_SERVER = 10;
inline constexpr int TENCETN_SERVER = 11;
inline constexpr int UC_SERVER = 12;
inline constexpr int M360_SERVER = 13;
inline constexpr int MI_SERVER = 14;
inline constexpr int BAIDU_SERVER = 15;
inline constexpr int WANDOU_SERVER = 16;
inline constexpr int DANGLE_SERVER = 17;
inline constexpr int HUAWEI_SERVER = 18;
inline constexpr int LENOVO_SERVER = 19;
inline constexpr int JINLO_SERVER = 20;
inline constexpr int OPPO_SERVER = 21;
inline constexpr int ANZHI_SERVER = 22;
inline constexpr int APPSTORE_SERVER = 23;
inline constexpr int YYH_SERVER = 24;
inline constexpr int KS_SERVER = 26;
inline constexpr int MEIZU_SERVER = 27;
inline constexpr int GOOGLE_SERVER_USA = 57;
inline constexpr int GOOGLE_SERVER_DRUV_USA = 56;
inline constexpr int FACEBOOK_SERVER_USA = 55;
inline constexpr int GOOGLE_SERVER_USA3 = 155;
inline constexpr int GOOGLE_SERVER_DRUV_USA3 = 154;
inline constexpr int FACEBOOK_SERVER_USA3 = 153;
inline constexpr int AMAZON_LOGON_DRUV_USA = 149;
inline constexpr int AMAZON_LOGON_FB_USA = 150;
inline constexpr int PAY_AMAZON_USA = 144;
inline constexpr int USA_IOS_SERVER = 105;
inline constexpr int FB_IOS_SERVER = 104;
inline constexpr int QRN_USA_IOS_SERVER = 230;
inline constexpr int QN_USA_ANDROID_SERVER = 229;
inline constexpr int NEW_USA_ANDROID_SERVER = 302;
inline constexpr int NEW_USA_ANDROID_SERVER_FB = 303;
inline constexpr int NEW_USA_ANDROID_PAY = 304;
inline constexpr int NEW_USA_IOS_SERVER = 302;
inline constexpr int NEW_USA_IOS_SERVER_FB = 303;
inline constexpr int NEW_USA_IOS_PAY = 305;
inline constexpr int QN_USA_AMAZON_ANDROID_SERVER = 244;
inline constexpr int QN_USA_AMAZON_ANDROID_PAY = 245;

inline constexpr int PLATFORM_ANDROID = 1;
inline constexpr int PLATFORM_IOS = 2;

inline bool isIosPlatform(TargetPlatform p) { return p == TargetPlatform::IPhone || p == TargetPlatform::IPad; }

// 1 on Android for the new US Android channels, 2 on iPhone or iPad for the
// new US iOS channels, 0 otherwise.
inline int getCurUSATargetPlatform(TargetPlatform platform, int loginChannel) {
    if (platform == TargetPlatform::Android &&
        (loginChannel == NEW_USA_ANDROID_SERVER || loginChannel == NEW_USA_ANDROID_SERVER_FB))
        return PLATFORM_ANDROID;
    if (isIosPlatform(platform) && (loginChannel == NEW_USA_IOS_SERVER || loginChannel == NEW_USA_IOS_SERVER_FB))
        return PLATFORM_IOS;
    return 0;
}

}  // namespace kh::Channels
