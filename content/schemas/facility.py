"""Facility types. The tiles of a type are the rows <key>_0, <key>_1... of the table mapchip_main."""

from schema import *

TABLE = Table("tenantData.txt", Id(), Text("name"), Word("size"), Word("tab"))
