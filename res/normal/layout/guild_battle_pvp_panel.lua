-- guild_battle_pvp_panel: the guild tournament's main screen (GuildBattlePVPPanel): the phase and its countdown, the player's guild and the day's opponent with their stars, the day's result, the attacks left, sign-up, attack, the battle list, the schedule, the ranking, the honours, the playoff bracket and the red dot.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_phase txt_time txt_self txt_enemy txt_result txt_attacks txt_members btn_signup btn_signup_name btn_fight btn_fight_name btn_report btn_report_name btn_schedule btn_schedule_name btn_rank btn_rank_name btn_honour btn_honour_name btn_bracket btn_bracket_name red_point
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Guild Tournament", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_phase", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 230, width = 600, height = 36 },
    { name = "txt_time", type = "label", text = "", size = 22, align = "center", color = 0xE6B422FF, x = -300, y = 190, width = 600, height = 36 },
    { name = "txt_self", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -450, y = 110, width = 400, height = 60 },
    { name = "txt_enemy", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 50, y = 110, width = 400, height = 60 },
    { name = "txt_result", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 30, width = 600, height = 36 },
    { name = "txt_attacks", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -10, width = 600, height = 36 },
    { name = "txt_members", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -50, width = 600, height = 36 },
    { name = "btn_signup", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -260, y = -200 },
    { name = "btn_signup_name", type = "label", text = "Sign up", size = 20, align = "center", color = 0xFFFFFFFF, x = -340, y = -200, width = 160, height = 30 },
    { name = "btn_fight", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -200 },
    { name = "btn_fight_name", type = "label", text = "Attack", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -200, width = 160, height = 30 },
    { name = "btn_report", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 260, y = -200 },
    { name = "btn_report_name", type = "label", text = "Battles", size = 20, align = "center", color = 0xFFFFFFFF, x = 180, y = -200, width = 160, height = 30 },
    { name = "btn_schedule", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -270 },
    { name = "btn_schedule_name", type = "label", text = "Schedule", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -270, width = 160, height = 30 },
    { name = "btn_rank", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -260, y = -270 },
    { name = "btn_rank_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, x = -340, y = -270, width = 160, height = 30 },
    { name = "btn_honour", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 260, y = -270 },
    { name = "btn_honour_name", type = "label", text = "Honours", size = 20, align = "center", color = 0xFFFFFFFF, x = 180, y = -270, width = 160, height = 30 },
    { name = "btn_bracket", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -110 },
    { name = "btn_bracket_name", type = "label", text = "Bracket", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -110, width = 160, height = 30 },
    { name = "red_point", type = "sprite", img = "ui_common/common_red_point.png", x = 75, y = -172 },
  },
}
return layout
