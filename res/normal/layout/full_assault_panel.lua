-- full_assault_panel: the full-assault board (FullAssaultPanel): the dealt task, its progress and reward, the day's claims, claim, go, new task and the ultimate reward.
-- Atlases: assault, ui_common.
-- names: background txt_title btn_close img_card txt_task txt_progress txt_reward txt_today btn_get btn_get/btn_red btn_get/txt_name btn_go btn_go/btn_red btn_go/txt_name btn_refresh btn_refresh/btn_red btn_refresh/txt_name btn_max btn_max/btn_red btn_max/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "assault/assault_bg.png", x = 0, y = 0, width = 900, height = 500 },
    { name = "txt_title", type = "label", text = "Assault", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 205, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 220 },
    { name = "img_card", type = "sprite", img = "assault/assault_task_card.png", x = 0, y = 40, width = 600, height = 220 },
    { name = "txt_task", type = "label", text = "Task", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 100, width = 560, height = 36 },
    { name = "txt_progress", type = "label", text = "0/1", size = 22, align = "center", color = 0x00FF00FF, x = -280, y = 50, width = 560, height = 30 },
    { name = "txt_reward", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 0, width = 560, height = 30 },
    { name = "txt_today", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = -420, y = -120, width = 400, height = 30 },
    { name = "btn_get", type = "node", x = -300, y = -190, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_go", type = "node", x = -100, y = -190, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_refresh", type = "node", x = 100, y = -190, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_max", type = "node", x = 300, y = -190, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
