"""The packs that the game loads, and how their constants are named."""

from typing import NamedTuple

IMAGE, ANIMATION, SOUND = "img", "seb", "snd"
# A picture goes into its pack's atlas, which the game makes 512 pixels square, when no side is longer.
ATLAS_PICTURE = 128
KIND_WORDS = {IMAGE: "picture", ANIMATION: "animation", SOUND: "sound"}
ENGLISH_FOLDER = "English.lproj/"


class Pack(NamedTuple):
    name: str
    prefix: str = ""  # empty: a pack of plain files, with no index and no constants
    first_auto: int = 0  # numbers below this are kept for rows that state theirs
    namespace: str = "game"
    enciphered: bool = True
    animation_infix: str = "SEB_"
    image_options: str = ""  # given to every picture in the pack's list
    atlas: int = -1  # the shared texture that the pack's small pictures are drawn from; -1 for none

    def constant(self, kind, name):
        infix = self.animation_infix if kind == ANIMATION else kind.upper() + "_"
        return f"{self.prefix}_{infix}{name}"


PACKS = {
    pack.name: pack
    for pack in (
        # Opened before the game has set its key. Its pictures expire when undrawn, and only those
        # that keep their file ("bin") can come back.
        Pack("orvanelib", "RESLIB", namespace="framework", enciphered=False, image_options="bin"),
        Pack("load", "RESLOAD"),
        Pack("title", "RESTITLE", 20),
        Pack("common", "RESCOM", 200, atlas=0),
        Pack("rodovovi", "RESRODOVOVI", 400),
        Pack("rodovovi_com", "RESRODOVOVICOM", 60, atlas=1),
        Pack("rodovovi_digest", "RESRODOVOVIDIGEST", 40),
        Pack("rodovovi_event", "RESRODOVOVIEVENT", 40),
        Pack("rodovovi_body", "RESRODOVOVIBODY"),
        Pack("rodovovi_human_body", "RESRODOVOVIHUMANBODY"),
        Pack("rodovovi_head", "RESRODOVOVIHEAD", animation_infix=""),
        Pack("rodovovi_helmet", "RESRODOVOVIHELMET"),
        Pack("rodovovi_glove", "RESRODOVOVIGLOVE"),
        Pack("rodovovi_bat", "RESRODOVOVIBAT"),
        Pack("rodovovi_referee", "RESRODOVOVIREFEREE"),
        Pack("rodovovi_mapchip", "RESRODOVOVIMAPCHIP"),
        Pack("rodovovi_mapchipMain", "RESRODOVOVIMAPCHIPMAIN"),
        Pack("rodovovi_mapchipEquipment", "RESRODOVOVIMEQUIPMENT", 40),
        Pack("system", "RESSYSTEM"),
        Pack("banner", "RESBANNER"),
        # The app line-up: read by file name, and shared with the house adverts.
        Pack("lineup"),
        Pack("lineup_layout", "RESLINEUPLAY"),
        Pack("friend", "RESFRIEND", 100),
        Pack("billing", "RESBILLING", 100, animation_infix=""),
        Pack("connect", "RESCONNECT"),
        Pack("sound", "RESSOUND"),
        Pack("rodovovi_map"),
        Pack("xls"),
        Pack("language"),
        Pack("test"),
    )
}
