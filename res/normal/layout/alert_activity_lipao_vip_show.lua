-- alert_activity_lipao_vip_show: the salute event's VIP notice: a titled list and one confirm button.
-- names: background list btn_ok btn_ok/btn_red btn_ok/txt_name txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "list", type = "list", x = 0, y = 15, width = 551.7, height = 480 },
    { name = "btn_ok", type = "node", x = 0, y = -275, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_title", type = "label", text = "\230\143\144\231\164\186", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 290, width = 300, height = 40 },
  },
}
return layout
