"""The models of the school map: facilities by build-menu tab, and the land around them."""
