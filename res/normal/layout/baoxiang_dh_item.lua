-- baoxiang_dh_item: one line of the chest points exchange: item, price, exchanges left and the exchange button.
-- List row, 579 x 156. Atlases: panel_baoxiang_duihuan, ui_common.
-- names: bg img comment_1 comment_2 count btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_baoxiang_duihuan/baoxiang_duihuan_2.png", x = 0, y = 0, width = 579, height = 156 },
    { name = "img", type = "node", x = -220, y = 0 },
    { name = "comment_1", type = "label", text = "\230\169\153\232\137\178\229\155\190\231\186\184\231\162\142\231\137\135\229\140\133*1", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 40, width = 260, height = 40 },
    { name = "comment_2", type = "label", text = "\233\156\128\232\166\129\231\167\175\229\136\134\239\188\15430", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = 0, width = 260, height = 40 },
    { name = "count", type = "label", text = "\229\143\175\229\133\145\230\141\16230\230\172\161", size = 20, align = "left", color = 0x00FF00FF, x = -150, y = -40, width = 260, height = 40 },
    { name = "btn", type = "node", x = 200, y = -10, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\133\145\230\141\162\229\133\145\230\141\162 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
