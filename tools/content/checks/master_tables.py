"""The game's boot reads all of these from the master-data archive, and stops at the first one missing."""

FILES = """
    mapchip_rodovoviMatch playerData teamData throwBallData tenantData yearScheduleData managerData
    extendData faceImgData schoolPointLvUpData nameValueBonusData areaData nameData associationCommentData
    playerCommentData playerPersonalityData specialConnerData trainingCombiData tutorialData mapchip_main
    stadiumData fanActData sponsorData tournamentData trainingData skill generation item dormitoryMealData
    charaAnimeData charaAnimeSebData charaFaceSebData trophyData manual talk news evtmsgs events
""".split()


def check_content(content):
    for name in FILES:
        if not content.entries["xls"].get(f"{name}.txt"):
            content.problems.gap("content/schemas", f"no table gives rows to {name}.txt")
    if "mapMain01.gmap" not in content.entries["rodovovi_map"]:
        content.problems.gap("content/maps", "the school map mapMain01.map is not made yet")
