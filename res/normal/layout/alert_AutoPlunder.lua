-- alert_AutoPlunder: the options of the one-key plunder: two check boxes, the owned amount, confirm and cancel.
-- Only the first background is the dialog frame; the two others are the frames under the check boxes.
-- names: background txt_introduce btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name txt_own txt_comment_2 txt_comment_1 ckb_2 ckb_1 txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "ui_common/common_select_frame.png", x = -220, y = 40, width = 42, height = 40 },
    { name = "background", type = "sprite", img = "ui_common/common_select_frame.png", x = -220, y = -10, width = 42, height = 40 },
    { name = "txt_introduce", type = "node", x = -260, y = 100 },
    { name = "btn_red", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_own", type = "label", text = "\230\139\165\230\156\137\239\188\154", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -60, width = 479, height = 40 },
    { name = "txt_comment_2", type = "label", text = "\232\135\170\229\138\168\233\162\134\229\143\150\229\165\189\229\143\139\232\181\160\233\128\129\231\154\132\229\175\187\229\174\157\228\187\164", size = 20, align = "left", color = 0xFFFFFFFF, x = -190, y = -10, width = 420, height = 40 },
    { name = "txt_comment_1", type = "label", text = "\232\135\170\229\138\168\233\162\134\229\143\150\229\165\189\229\143\139\232\181\160\233\128\129\231\154\132\229\175\187\229\174\157\228\187\164", size = 20, align = "left", color = 0xFFFFFFFF, x = -190, y = 40, width = 420, height = 40 },
    { name = "ckb_2", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -220, y = -10 },
    { name = "ckb_1", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -220, y = 40 },
    { name = "txt_title", type = "label", text = "\232\180\173\228\185\176\229\142\159\230\178\185", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
