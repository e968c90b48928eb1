-- alert_jianzhang_duihuan: the captain exchange confirmation: what the exchange gives, its cost, cancel and confirm.
-- names: background common comment_name txt_times hc_comment_1 img_duihuan hc_comment_2 exist_comment txt_introduce btn_buy btn_buy/btn_red btn_buy/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "common", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 10, width = 570, height = 160 },
    { name = "comment_name", type = "label", text = "\229\133\145\230\141\162", size = 20, align = "right", color = 0xFFFFFFFF, x = -180, y = 60, width = 120, height = 40 },
    { name = "txt_times", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFFFFFFF, x = -48, y = 60, width = 300, height = 40 },
    { name = "hc_comment_1", type = "label", text = "\230\182\136\232\128\151\229\155\190\231\186\184\231\162\142\231\137\135\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -260, y = 15, width = 200, height = 40 },
    { name = "img_duihuan", type = "node", x = -40, y = 15 },
    { name = "hc_comment_2", type = "label", text = "99", size = 20, align = "left", color = 0xFFFFFFFF, x = -15, y = 15, width = 120, height = 40 },
    { name = "exist_comment", type = "label", text = "\230\182\136\232\128\151\229\155\190\231\186\184\231\162\142\231\137\135\239\188\154", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -270, y = -38, width = 540, height = 56 },
    { name = "txt_introduce", type = "label", text = "\228\184\135\232\131\189\229\155\190\231\186\184\229\133\145\230\141\162", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_buy", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\145\230\141\162\229\133\145\230\141\162 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
